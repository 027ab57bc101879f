#include "Form7.h"

Form7::Form7() : VbForm(QStringLiteral("Form7"))
{
    setupWindow(QStringLiteral("イベント発生内容エディタ"), FixedSingle, false, 1425, 1455, 6000, 3000);
}
