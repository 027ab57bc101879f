#pragma once
#include "Common.h"

class Form1 : public VbForm {
    Q_OBJECT
public:
    Form1();
};
