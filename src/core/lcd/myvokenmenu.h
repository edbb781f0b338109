#pragma once

#include "core/foundation/myzvenum.h"
#include "core/lcd/myvokenframe.h"

#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>

class MyBaseVokenModule;
class QBaseIo;
class QVokenOutIo;

// One screen of an LCD push-button: its frames, indexed by the I/O they show.
// Each subclass builds the frames of one kind of screen in its constructor.
class MyVokenMenu
{
public:
    using FramePair = QPair<int, QSharedPointer<MyVokenFrame>>;
    using FramePairList = QVector<FramePair>;

    // One row of a menu's frame table. related picks the frame's related I/O
    // from the list the menu hands to addFrameFromSpec (0: none).
    struct FrameSpec {
        MyVokenFrame::FrameType type;
        MyVokenFrame::FunctionType function;
        int related;
        int caps;
        MyVokenFrame::FrameFont font;
        int textAlign;
        quint8 longPush;
        int x;
        int y;
        int width;
        int height;
        // Empty: the frame has no image.
        QString image;
        int imageAlign;
    };

    MyVokenMenu() = default;
    virtual ~MyVokenMenu();

    int getType() const { return m_type; }
    // A null frame is ignored; a frame added twice is listed twice but its
    // related I/O is listed once.
    void addFrame(QSharedPointer<MyVokenFrame> frame);
    FramePairList getFramePairList() const { return m_framePairs; }
    // The frame ids in the order the frames were added.
    QList<int> getFrameList() const;
    // The I/Os the frames relate to, each once, in the order first met.
    QList<QBaseIo*> getRelatedIoList() const;

    // Same frame objects (not contents) in the same order, same related I/Os
    // and same type.
    bool operator==(const MyVokenMenu& other) const;
    bool operator!=(const MyVokenMenu& other) const { return !(*this == other); }

    // The main menu's tiles, MainButton1 to MainButton6.
    static bool isMainTile(int frameType);

    // The maker's logos, which every LCD module needs whatever its menus.
    static QStringList getSystemImagesFileName() { return m_systemImageList; }
    static void fillSystemImagesFileName(QList<MyZvEnum::pictureListData>& pictures);

protected:
    // The I/Os a menu's frames relate to, by FrameSpec::related.
    using RelatedIos = QVarLengthArray<QBaseIo*, 5>;

    explicit MyVokenMenu(int type);
    // Logs "<class> vokenModule null" or "<class> <outputWarning>" and answers
    // false when the module or the output is missing.
    static bool checkModuleAndOutput(const char* className, const MyBaseVokenModule* module,
                                     const QVokenOutIo* output, const char* outputWarning = "vokenOutIo null");
    // Room for the frames a constructor is about to add.
    void reserveFrames(int count);
    // Gives the frame the next id, the module's screen colours and its image's
    // FAT offset, adds it and returns it for the menu's texts.
    QSharedPointer<MyVokenFrame> addFrameFromSpec(int& frameCounter, const FrameSpec& spec,
                                                  const MyBaseVokenModule* module,
                                                  const RelatedIos& relatedIos);

    int m_type = MyVokenFrame::FunctionNone;

private:
    // A menu relates to a handful of I/Os at most (a tile per output, a
    // device's few I/Os): a small inline array holds them without allocating,
    // where a hash cost a node and a list per I/O for every menu built. The
    // frame ids are read from m_framePairs when asked for.
    QVarLengthArray<QBaseIo*, 8> m_relatedIos;
    FramePairList m_framePairs;

    static const QStringList m_systemImageList;
};
