#pragma once

#include <QFileDialog>

class QLabel;

// A bitmap chooser with a preview panel, and the command that copies the
// chosen bitmap into the module image folder. Building the chooser runs it:
// the caller reads the outcome and deletes it. The base dialog is never shown;
// the inner, non-native dialog carries the preview beside its own widgets.
class MyPreviewDialog : public QFileDialog
{
    Q_OBJECT

public:
    MyPreviewDialog(QWidget* parent, const QString& caption, const QString& directory, const QString& filter);
    ~MyPreviewDialog() override;

    bool isSuccessful() const { return m_successful; }
    // Empty when the user cancelled.
    QString getPicture() const { return m_picture; }

    // Copies a chosen bitmap into the module image folder, asking before it
    // replaces a file of the same name. Every failure is silent.
    static void importImage();

public slots:
    void OnCurrentChanged(const QString& path);

private:
    QFileDialog* m_inner = nullptr;
    QLabel* m_preview = nullptr;
    QLabel* m_fileName = nullptr;
    QLabel* m_width = nullptr;
    QLabel* m_height = nullptr;
    QString m_picture;
    bool m_successful = false;
};
