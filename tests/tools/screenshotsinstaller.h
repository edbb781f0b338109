#pragma once

class QString;
class QWidget;
class TestUserQuestion;

// What an installer sees of the project's life: the help documents shipped
// beside the program, the masters list with three masters, floors and rooms
// sharing a layout place, the report of a save that cut data, and the status
// bar's note when no keyring service answers.
namespace InstallerShots {

// The Markdown viewer on a shipped document, as its Help entry opens it.
QWidget* helpDocument(const QString& file);
// The viewer on the shipped changelog, as Help > Changelog opens it.
QWidget* changelog();
QWidget* threeMasters();
// Eight masters with long names, in the project's order, in the states a
// session goes through: connecting, asked who it is, connected, refused, lost.
QWidget* eightMasters();
QWidget* eightMastersList();
// The box of a session whose master answered as another, offering to edit
// the address; and the box of a wss master whose certificate is not trusted.
QWidget* refusalBox(TestUserQuestion& answers);
QWidget* certificateBox(TestUserQuestion& answers);
// The box of a master of a series this version does not serve, met at connection.
QWidget* unsupportedMasterBox(TestUserQuestion& answers);
QWidget* roomsSharingAPlace();
// The warnings box after Save as wrote a travel time cut to 510 s; files go to folder.
QWidget* saveReportBox(TestUserQuestion& answers, const QString& folder);
// The main window once Save as kept a master's password without a keyring.
QWidget* keyringSessionNote(TestUserQuestion& answers, const QString& folder);

} // namespace InstallerShots
