#pragma once
// The small pictures of the form field types (21 by 21 pixels, drawn by the
// program), for the form field window's palette.

#include <QPixmap>

QPixmap FormFieldPicture(int type);
