#include "Form3.h"

Form3::Form3() : VbForm(QStringLiteral("Form3"))
{
    setupWindow(QStringLiteral("今月、あなたはどうしますか？"), FixedSingle, false, 1425, 1455, 6000, 3000);
}
