#pragma once
// The control-texts and examples files as the repository ships them
// (window/aufmachung, Windows-1252 with CR LF), built into every program. A data
// folder that lacks one of the files gets this content; a file the user has is kept.
#include <QByteArrayView>

namespace velkor {

QByteArrayView fMitgelieferteSteuertexte();
QByteArrayView fMitgelieferteBeispiele();

}  // namespace velkor
