#pragma once
#include "Common.h"

class Form8 : public VbForm {
    Q_OBJECT
public:
    Form8();
};
