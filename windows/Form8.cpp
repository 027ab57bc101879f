#include "Form8.h"

Form8::Form8() : VbForm(QStringLiteral("Form8"))
{
    setupWindow(QStringLiteral("決算！！"), FixedSingle, false, 1425, 1455, 6000, 3000);
}
