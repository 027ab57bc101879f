#include "Sliders.h"
#include <QScrollBar>

void takeSliderKeys(QScrollBar *bar)
{
    bar->setFocusPolicy(Qt::StrongFocus);
    // Qt starts a scroll bar with its controls inverted, so that Down scrolls
    // a page down; on a horizontal value that makes Right lower it. The wheel
    // follows the keys: up raises, as on a slider.
    bar->setInvertedControls(false);
}
