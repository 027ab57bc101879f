#pragma once
#include "Common.h"

class Form3 : public VbForm {
    Q_OBJECT
public:
    Form3();
};
