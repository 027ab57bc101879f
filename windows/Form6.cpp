#include "Form6.h"

Form6::Form6() : VbForm(QStringLiteral("Form6"))
{
    setupWindow(QStringLiteral("ＣＯＰの動き"), FixedSingle, false, 1425, 1455, 6000, 3000);
}
