#pragma once

#include <QAbstractButton>
#include <QPixmap>

// One of the home page's four entry cards: a round white card of 80 x 80 with a light shadow, holding
// a picture, and the bold label under it; card and label are one tap target.
class HomeEntryCard : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int cardSize = 80;
    static constexpr int pictureSize = 46;

    HomeEntryCard(const QString& label, const QString& picturePath, QWidget* parent = nullptr);

    const QString& picturePath() const { return m_picturePath; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_picturePath;
    QPixmap m_picture;
};
