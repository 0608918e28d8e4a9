#pragma once

#include <QDateTime>
#include <QPixmap>
#include <QWidget>

// The mirrored tester screen: the last picture, enlarged in whole steps so every tester pixel
// stays a sharp square, on the blue of the tester's backdrop. While the view is not live the
// picture is dimmed under a notice (what the connection is doing) and marked with the time it
// was taken, so an old picture is never mistaken for the tester's present screen.
class ScreenView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int Fit = 0; // the largest whole step the widget has room for
    static constexpr int LargestScale = 3;
    static constexpr int ScreenWidth = 320;
    static constexpr int ScreenHeight = 240;

    explicit ScreenView(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture, const QDateTime &takenAt);
    const QPixmap &picture() const { return shown; }
    QDateTime pictureTime() const { return takenAt; }

    // A title dims the picture; an empty one shows it live. The detail lines go under it.
    void setNotice(const QString &title, const QString &detail = QString());
    QString noticeTitle() const { return title; }
    QString noticeDetail() const { return detail; }
    bool isDimmed() const { return !title.isEmpty(); }
    // What the picture's mark reads while dimmed (empty without a picture).
    QString pictureMark() const;

    // 1 to LargestScale, or Fit; anything else is taken as Fit.
    void setScale(int scale);
    int scale() const { return chosen; }
    // The step the picture is drawn at in the widget's present size.
    int shownScale() const { return fittingScale(contentsRect().size(), chosen); }
    // The largest step up to chosen (any step for Fit) whose picture fits into room; at least 1.
    static int fittingScale(const QSize &room, int chosen);
    // The widget's size for the picture at a step, frame included.
    QSize sizeForScale(int scale) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void scaleChanged(int scale);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRect pictureRect() const;

    QPixmap shown;
    QDateTime takenAt;
    QString title;
    QString detail;
    int chosen = Fit;
};
