#pragma once

#include <QLabel>
#include <QPixmap>

#include <vector>

class QMovie;

// A box filled with its back colour, showing an animated picture at natural
// size from its top-left corner; a picture that cannot be decoded leaves
// just the back colour. The picture is read when the box is first painted:
// one that starts out wholly covered (the sprites under the cover picture)
// costs nothing until it is uncovered.
class PictureBox : public QLabel
{
    Q_OBJECT

public:
    PictureBox(const char *picture, const QColor &back, QWidget *parent);

    // A frame of pixel art as a screen of the given pixel density shows it:
    // every picture pixel grows by the same amount, so outlines keep one
    // width across the picture. At whole densities each pixel becomes a
    // square block; in between, the picture is enlarged to the next whole
    // density block by block and then shrunk smoothly, which keeps edges
    // sharp and spreads the fraction evenly, where the toolkit's plain
    // scaling would make some rows one device pixel high and others two.
    static QPixmap forDensity(const QImage &frame, qreal density);

protected:
    void paintEvent(QPaintEvent *event) override;
    // A box that is not on screen, itself hidden, inside a hidden container
    // or wholly covered, shows nothing, so its animation rests meanwhile:
    // no wake-ups for frames nobody sees.
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool loadPicture();
    void showNextFrame();
    const QPixmap &currentFrame(qreal density);

    QString m_picture;  // until it is read
    QMovie *m_movie = nullptr;
    // The frames scaled for the density they were last drawn at; a GIF of
    // a few frames is scaled once per frame, not at every step.
    std::vector<QPixmap> m_scaledFrames;
    qreal m_scaledDensity = 1.0;
};
