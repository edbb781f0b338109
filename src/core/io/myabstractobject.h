#pragma once

#include <QList>
#include <QString>

class MyRoomObject;
class QAmbScene;
class QBaseIo;
class QMemoObj;
class QVarObj;
class QVarSysObj;
class QZoneObj;

// Non-owning handle on one project object whose kind varies: an input/output,
// a room, a variable, a memo, a scene or a temperature zone. Copied by value.
class MyAbstractObject
{
public:
    enum EnumAbstractType : qint32 {
        AbstractIo = 0,
        AbstractRoom = 1,
        AbstractVar = 2,
        AbstractVarSys = 3,
        AbstractMemo = 4,
        AbstractFollowMemo = 5,
        AbstractScene = 6,
        AbstractZone = 7,
        AbstractNone = 8,
    };

    MyAbstractObject() = default;
    explicit MyAbstractObject(QBaseIo* io);
    explicit MyAbstractObject(MyRoomObject* room);
    explicit MyAbstractObject(QVarObj* variable);
    explicit MyAbstractObject(QVarSysObj* varSys);
    explicit MyAbstractObject(QMemoObj* memo);
    explicit MyAbstractObject(QAmbScene* scene);
    explicit MyAbstractObject(QZoneObj* zone);

    void setItem(QBaseIo* io);
    void setItem(QVarObj* variable);
    void setItem(QVarSysObj* varSys);
    // Returns the kind chosen: a follow memo (memo type 5) or a plain memo.
    EnumAbstractType setItem(QMemoObj* memo);
    void clearItem();

    EnumAbstractType getType() const { return m_type; }
    void* getData() const { return m_data; }

    QBaseIo* getIoData() const;
    MyRoomObject* getRoomData() const;
    QVarObj* getVarData() const;
    QVarSysObj* getVarSysData() const;
    QMemoObj* getMemoData() const;
    QAmbScene* getAmbData() const;
    QZoneObj* getZoneData() const;

    int getIoType() const;
    quint32 getAbsoluteAddr() const;
    qint64 getExtendendAbsAddr(bool packed) const;
    QString getNodeText() const;
    QString getNodeIcon() const;

    static bool isInList(QBaseIo* io, const QList<MyAbstractObject*>& list);
    static bool isInList(QZoneObj* zone, const QList<MyAbstractObject*>& list);

private:
    static EnumAbstractType memoKind(const QMemoObj* memo);

    EnumAbstractType m_type = AbstractNone;
    void* m_data = nullptr;
};
