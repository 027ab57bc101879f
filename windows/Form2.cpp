#include "Form2.h"

Form2::Form2() : VbForm(QStringLiteral("Form2"))
{
    setupWindow(QStringLiteral("今月の為替＆株価"), FixedSingle, false, 1425, 1455, 6000, 3000);
}
