#pragma once

class QScrollBar;

// A scroll bar that the player sets a value with: it takes the focus on a
// click and on Tab, and its keys move it as a horizontal slider's do (Right,
// Up and Page Up raise the value, Left, Down and Page Down lower it).
void takeSliderKeys(QScrollBar *bar);
