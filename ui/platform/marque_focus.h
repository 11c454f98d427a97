#pragma once

class QPainter;
class QRect;

// The keyboard focus mark of our controls, in the classic style: a black
// dotted rectangle along the edge of `zone`. On the window's colour the dots
// alone stand out; over a picture of many colours (a glyph) white ones go
// between them, so that the mark shows on its dark pixels too.
enum class MarqueFocus { sur_fond, sur_image };
void marque_focus(QPainter &peintre, const QRect &zone, MarqueFocus sorte);
