/*
 * Paints six small pictures with QPainter and packs each into a QIcon. MakeIcon picks a drawing
 * function from a table by the value of Picture and runs it on pixmaps of 16, 32 and 64 pixels.
 * The drawing functions work in grid units and need not know the scale, since MakeIcon has scaled
 * the painter beforehand. What passes between them is the painter's state: the ink pen that
 * MakeIcon sets holds until a function replaces it.
 */
#include "app/pictures.h"

#include <array>

#include <QPainter>

namespace velkan {
namespace {

constexpr int kGrid = 16;  // All pictures are drawn on a square of this many units.
constexpr QRgb kInk = 0x30343B;

// The outline takes whatever pen the painter holds, so a function that wants another one sets it
// first. Corners at .5 keep a pen one unit wide on whole pixels at scale 1: a line at 1.5 covers 1
// to 2.
void Shape(QPainter& painter, QRgb fill, const QList<QPointF>& corners) {
    painter.setBrush(QColor(fill));
    painter.drawPolygon(QPolygonF(corners));
}

void DrawOpenFolder(QPainter& painter) {
    Shape(painter, 0xD9A032,
          {{0.5, 2.5}, {5.5, 2.5}, {7, 4.5}, {12.5, 4.5}, {12.5, 13.5}, {0.5, 13.5}});
    Shape(painter, 0xFFD868, {{3.5, 7.5}, {15.5, 7.5}, {12.5, 13.5}, {0.5, 13.5}});
}

void DrawDisk(QPainter& painter) {
    Shape(painter, 0x3F74B8, {{1.5, 1.5}, {12.5, 1.5}, {14.5, 3.5}, {14.5, 14.5}, {1.5, 14.5}});
    Shape(painter, 0xD5DAE0, {{4.5, 1.5}, {10.5, 1.5}, {10.5, 5.5}, {4.5, 5.5}});
    Shape(painter, 0xFFFFFF, {{3.5, 8.5}, {12.5, 8.5}, {12.5, 14.5}, {3.5, 14.5}});
}

void DrawRunner(QPainter& painter) {
    const QColor colour(0x1F7A6D);
    painter.setPen(QPen(colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(10, 2.6), 1.1, 1.1);
    painter.drawPolyline(QPolygonF({{3.5, 7.5}, {5.5, 5.3}, {9, 5.5}, {11, 8}, {13.5, 7.5}}));
    painter.drawPolyline(QPolygonF({{9, 5.5}, {7.2, 9.5}, {10, 11.5}, {9.5, 14.8}}));
    painter.drawPolyline(QPolygonF({{7.2, 9.5}, {5.8, 12.2}, {2.5, 12.8}}));
}

void DrawCube(QPainter& painter) {
    Shape(painter, 0xE4DCCB, {{8, 1}, {14.5, 4}, {8, 7}, {1.5, 4}});
    Shape(painter, 0xB9AB8F, {{1.5, 4}, {8, 7}, {8, 15}, {1.5, 12}});
    Shape(painter, 0x8C7E63, {{14.5, 4}, {8, 7}, {8, 15}, {14.5, 12}});
}

void DrawSparkle(QPainter& painter) {
    Shape(painter, 0x34456B, {{1.5, 1.5}, {14.5, 1.5}, {14.5, 14.5}, {1.5, 14.5}});
    // The pen stays off for the star, whose thin points an outline of one unit would swamp.
    painter.setPen(Qt::NoPen);
    Shape(
        painter, 0xFFE066,
        {{8, 2.5}, {9.4, 6.6}, {13.5, 8}, {9.4, 9.4}, {8, 13.5}, {6.6, 9.4}, {2.5, 8}, {6.6, 6.6}});
}

void DrawPyramid(QPainter& painter) {
    painter.setPen(QPen(QColor(kInk), 0.5));
    Shape(painter, 0xF2C75C, {{8, 1}, {10.5, 15}, {0.5, 12.5}});
    Shape(painter, 0xB9822B, {{8, 1}, {15.5, 11.5}, {10.5, 15}});
    Shape(painter, kInk, {{5, 10}, {7, 10.3}, {7, 14.1}, {4.6, 13.5}});
}

}  // namespace

QIcon MakeIcon(Picture picture) {
    // In the order of Picture.
    constexpr std::array kDraw = {DrawOpenFolder, DrawDisk,    DrawRunner,
                                  DrawCube,       DrawSparkle, DrawPyramid};
    QIcon icon;
    for (const int scale : {1, 2, 4}) {
        QPixmap pixmap(kGrid * scale, kGrid * scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        painter.setPen(QColor(kInk));
        // The table is indexed by the enumerator's value, and at() throws for a value past its
        // end.
        kDraw.at(static_cast<size_t>(picture))(painter);
        // Painting must be over before the pixmap is passed on, as a pixmap should not be copied
        // while a painter is active on it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace velkan
