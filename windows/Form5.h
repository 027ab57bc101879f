#pragma once
#include "Common.h"

class Form5 : public VbForm {
    Q_OBJECT
public:
    Form5();
};
