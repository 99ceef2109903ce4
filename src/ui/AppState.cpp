/*
 * Joins the program folder held in the session to the backup file's name.
 */
#include "AppState.h"

#include "ProgramFolder.h"

namespace hueloom {

QString AppState::BackupPath() const {
    return session.ProgramFolder + u'/' + BackupFileName;
}

} // namespace hueloom
