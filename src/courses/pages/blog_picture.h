#pragma once

#include <QUrl>
#include <QWidget>

class RemoteImage;

// An article's picture as wide as its box and of a set height, stretched to fill, with only its top
// corners rounded: the picture stands taller than the box by its radius, and the box cuts the lower
// rounded corners off.
class BlogPicture : public QWidget {
    Q_OBJECT
public:
    static constexpr int topRadius = 15;

    explicit BlogPicture(const QUrl& url, QWidget* parent = nullptr);

    void setPictureHeight(int height);
    RemoteImage* image() const { return m_image; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    RemoteImage* m_image;
};
