#pragma once
// A picture box showing one SVG picture, drawn whole into the box with its own
// proportions kept. A picture that cannot be loaded leaves the previous one in place.
#include <QByteArray>
#include <QString>
#include <QWidget>
#include <memory>

class QSvgRenderer;

namespace ft {

class SvgPicture : public QWidget {
    Q_OBJECT
public:
    explicit SvgPicture(QWidget* parent = nullptr);
    ~SvgPicture() override;

    // false when the file is missing or is no readable SVG; the picture stays as it was.
    bool loadFile(const QString& path);
    // A picture kept with the program itself.
    bool loadData(const QByteArray& svg);

    bool hasPicture() const;
    // The file of the picture shown ("" when none, or when it came from loadData).
    QString pictureFile() const { return file_; }
    // The picture's own size in pixels.
    QSize pictureSize() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool take(std::unique_ptr<QSvgRenderer> renderer, const QString& file);

    std::unique_ptr<QSvgRenderer> renderer_;
    QString file_;
};

}  // namespace ft
