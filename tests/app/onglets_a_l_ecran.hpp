#pragma once
// The tabs of the main window's strip where the screen shows them. A tab is as long as its caption in the
// desktop's font, so that no point of the strip is the same tab under every font: a test finds a tab as a
// person does, by eye. Each tab in sight ends with its close box, a crimson disc, the only crimson of the
// strip before the more-tabs arrow; its caption stands between the close box of the tab before it and
// its own.
#include <QImage>
#include <QPoint>
#include <QRect>

#include <vector>

// Of a picture of the screen and of the main window's client area on it (at the scale of 1 the window
// tests run at): a point of the client area on the caption of each tab in sight, from left to right.
std::vector<QPoint> onglets_a_l_ecran(const QImage& ecran, const QRect& client);
