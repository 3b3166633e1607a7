#pragma once

#include <QImage>
#include <QWidget>

class QLabel;
class QScrollBar;

namespace quaymark {

// The page area of a preview: the dark grey base (picBase), the white page
// picture on it (Picview) and the two bars that move the picture
// (HScroll1, VScroll1). The picture is centred and refitted whenever it or
// the area changes size.
class PageView : public QWidget {
    Q_OBJECT

  public:
    explicit PageView(QWidget* parent = nullptr);

    void ShowPicture(const QImage& picture);
    const QImage& Picture() const { return m_image; }

    QWidget* Base() const { return m_base; }
    QLabel* PictureLabel() const { return m_picture; }
    QScrollBar* HorizontalBar() const { return m_horizontal; }
    QScrollBar* VerticalBar() const { return m_vertical; }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Fit();

    QWidget* m_base;
    QLabel* m_picture;
    QScrollBar* m_horizontal;
    QScrollBar* m_vertical;
    QImage m_image;
};

}  // namespace quaymark
