#pragma once
#include "Common.h"

class Form7 : public VbForm {
    Q_OBJECT
public:
    Form7();
};
