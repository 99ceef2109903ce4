#pragma once

#include <QByteArray>

// What writers that leave a temporary file or folder and the cleaners of such leftovers share.
namespace hueloom {

// flock(2), taken again when a signal interrupts it. A writer holds the lock on its
// temporary while it lives, so that cleaners pass the temporary by.
int LockFile(int fd, int operation);

// Whether the open file or folder fd still has the name: a cleaner may have removed it
// between the open and the lock.
bool StillNamed(int fd, const QByteArray& name);

// Whether name is prefix followed by exactly tailLength letters and digits, as the random
// tails of temporaries are.
bool HasRandomTail(const char* name, const QByteArray& prefix, int tailLength);

} // namespace hueloom
