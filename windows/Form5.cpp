#include "Form5.h"

Form5::Form5() : VbForm(QStringLiteral("Form5"))
{
    setupWindow(QStringLiteral("選んでください"), FixedSingle, false, 1425, 1455, 6000, 3000);
}
