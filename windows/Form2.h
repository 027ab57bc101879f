#pragma once
#include "Common.h"

class Form2 : public VbForm {
    Q_OBJECT
public:
    Form2();
};
