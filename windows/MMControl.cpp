/*
 * Stands in for a player without playing: commands are ignored and the mode stays ModeNotOpen.
 */
#include "MMControl.h"

MMControl::MMControl(QObject *parent) : QObject(parent) {}
MMControl::~MMControl() = default;

int MMControl::Mode() const { return ModeNotOpen; }

void MMControl::Command(const QString &) {}
