#pragma once

#include <QPixmap>

class QString;

// A PNG picture read by the toolkit's own reader. With the format named it is
// not guessed: guessing loads and asks every picture plugin first (the JPEG
// one with its library), which at start-up is work the first frame waits on.
QPixmap ReadPng(const QString &path);
