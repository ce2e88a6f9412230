#pragma once
// Whether some process still has a file open for writing, asked of the kernel: a read lease is
// refused while any writer holds the file open. A file written in place is complete only once its
// writer has closed it, however long the writer pauses in between.

namespace veldarix::serveur {

// True when the kernel says that a writer holds the file open. False when nobody does, and when the
// platform cannot tell: leases switched off, a file system without them, or another user's file (a
// lease needs the file's owner, or the CAP_LEASE capability). The descriptor must be open for
// reading only; the lease, when taken, is let go at once.
bool ouvert_en_ecriture(int descripteur);

} // namespace veldarix::serveur
