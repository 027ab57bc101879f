#include "Form1.h"

Form1::Form1() : VbForm(QStringLiteral("Form1"))
{
    setupWindow(QStringLiteral("運命の株価は？"), FixedSingle, false, 1425, 1455, 6000, 3000);
}
