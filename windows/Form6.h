#pragma once
#include "Common.h"

class Form6 : public VbForm {
    Q_OBJECT
public:
    Form6();
};
