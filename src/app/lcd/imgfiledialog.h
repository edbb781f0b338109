#pragma once

#include <QFileDialog>

class QLabel;

// The picker of the image importer: Qt's own file dialog for one or more
// existing image files, with a preview of the current file and its size.
class ImgFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    // An empty folder starts in the user's pictures folder.
    ImgFileDialog(QWidget* parent, const QString& folder);

    void setPreviewImage(const QString& path);

public slots:
    void onImagePathChanged(const QString& path);

private:
    QLabel* m_preview = nullptr;
    QLabel* m_size = nullptr;
};
