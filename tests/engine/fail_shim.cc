// A library preloaded into a process under test (LD_PRELOAD) that makes one chosen call of a named
// C library function fail, so that a test sees what the process does when the host fails, at a
// place of its choosing and every time the same way. Chosen by the environment:
//
//   VARNO_FAIL_CALL    the function: open, openat, fopen, stat, lstat, fstatat, fstat, renameat,
//                      unlinkat, unlink, read, write, close, fwrite, fflush, fclose, getc, fgetc, readdir,
//                      opendir, fdopendir, fdopen, ftruncate, flock, mkdtemp, new (operator new and
//                      new[]); several, parted by commas,
//                      are counted together (a failing disk fails every kind of call on a file)
//   VARNO_FAIL_FILE    only calls on a file whose name (for a descriptor or a stream, the path it
//                      is open on) ends in "/" and this name, or is this name, are counted; several
//                      names may be parted by commas
//   VARNO_FAIL_NTH     the counted call that fails (1 = the first); 0 or unset: none fails
//   VARNO_FAIL_TIMES   how many counted calls fail from that one on (default 1)
//   VARNO_FAIL_ERRNO   the error number the failed call leaves (default EIO)
//   VARNO_FAIL_MIN_SIZE  for new: only allocations of at least this many bytes are counted
//   VARNO_FAIL_TALLY   a file that receives the number of counted calls when the process ends
//
//   VARNO_KILL_AFTER   for renameat: once the counted call of this number (1 = the first) has been
//                      made, the process ends by SIGKILL, as a run killed between two renames
//   VARNO_KILL_BEFORE  the counted call of this number (1 = the first) is never made: the process
//                      ends by SIGKILL instead, as a run killed just before that call (a write of a
//                      file it has just made, say)
//
//   VARNO_FAIL_WRITERS  when set, calls on a descriptor or stream are counted only when it is open
//                      for writing: the failures of an output, not of a read of it.
//
//   VARNO_PLANT_NAME, VARNO_PLANT_TARGET: just before the process opens a file of that name for
//   writing (open, openat, fopen), a symbolic link to the target is made under the name (in the
//   folder the open takes it from), once; this is another process putting a link there between the
//   run's checks and its open.
//
//   VARNO_STAT_SECONDS  every status time (access, modification, change) that stat, lstat, fstatat
//                      and fstat give reads as this whole second: a file system whose clock does not
//                      move while the test runs, as one with 1-second times within one second.
//
//   VARNO_HOLD_FILE, VARNO_HOLD_FIFO: the first time the process opens a file of that name (open,
//   openat, fopen), it stops before the open: it writes a byte into the FIFO, which the test reads
//   (the run is then surely there), and then waits until the test opens the FIFO for writing and
//   closes it again. A signal meanwhile finds the run there.
//   VARNO_HOLD_CALL    "unlinkat": the hold is made before the first removal of a file of that name
//                      instead (a run that is removing its files); unset, before its first open.
//
// A failed call does what the real one does when the system fails: it returns the failure value
// with errno set, a failed getc also marks the stream's error flag, a failed fclose and close still
// release the file, a failed fdopen leaves the descriptor open, a failed mkdtemp makes no folder
// (it is counted by the folder it would be made in), and a failed new throws std::bad_alloc.
#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <new>

namespace {

struct Settings {
    const char* call = nullptr;
    const char* file = nullptr;
    long nth = 0;
    long times = 1;
    int error = EIO;
    size_t min_size = 0;
    const char* tally = nullptr;
    const char* plant_name = nullptr;
    const char* plant_target = nullptr;
    const char* stat_seconds = nullptr;
    bool writers_only = false;
    const char* hold_file = nullptr;
    const char* hold_fifo = nullptr;
    long kill_after = 0;
    long kill_before = 0;
    const char* hold_call = nullptr;
};

long Number_From(const char* name, long fallback) {
    const char* v = getenv(name);
    return v && *v ? strtol(v, nullptr, 10) : fallback;
}

const Settings& The_Settings() {
    static const Settings s = [] {
        Settings r;
        r.call = getenv("VARNO_FAIL_CALL");
        r.file = getenv("VARNO_FAIL_FILE");
        r.nth = Number_From("VARNO_FAIL_NTH", 0);
        r.times = Number_From("VARNO_FAIL_TIMES", 1);
        r.error = static_cast<int>(Number_From("VARNO_FAIL_ERRNO", EIO));
        r.min_size = static_cast<size_t>(Number_From("VARNO_FAIL_MIN_SIZE", 0));
        r.tally = getenv("VARNO_FAIL_TALLY");
        r.plant_name = getenv("VARNO_PLANT_NAME");
        r.plant_target = getenv("VARNO_PLANT_TARGET");
        r.stat_seconds = getenv("VARNO_STAT_SECONDS");
        r.writers_only = getenv("VARNO_FAIL_WRITERS") != nullptr;
        r.hold_file = getenv("VARNO_HOLD_FILE");
        r.hold_fifo = getenv("VARNO_HOLD_FIFO");
        r.kill_after = Number_From("VARNO_KILL_AFTER", 0);
        r.kill_before = Number_From("VARNO_KILL_BEFORE", 0);
        r.hold_call = getenv("VARNO_HOLD_CALL");
        return r;
    }();
    return s;
}

std::atomic<long> g_counted{0};
std::atomic<bool> g_planted{false};
std::atomic<bool> g_held{false};

bool Name_Matches(const char* path, const char* wanted) {
    if (path == nullptr || wanted == nullptr) return false;
    const size_t n = strlen(path), w = strlen(wanted);
    if (n < w || strcmp(path + n - w, wanted) != 0) return false;
    return n == w || path[n - w - 1] == '/';
}

// One of the comma-parted names of `list` is `name` (length n); with `suffix`, one is the end of it
// after a "/".
bool In_List(const char* list, const char* name, bool suffix) {
    const size_t n = strlen(name);
    for (const char* at = list; *at != '\0';) {
        const char* end = strchr(at, ',');
        const size_t length = end ? static_cast<size_t>(end - at) : strlen(at);
        const bool tail = suffix && n > length && name[n - length - 1] == '/';
        if ((n == length || tail) && strncmp(name + n - length, at, length) == 0) return true;
        at += length + (end ? 1 : 0);
    }
    return false;
}

bool Fd_Matches(int fd, const char* wanted) {
    char link[64], target[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n < 0) return false;
    target[n] = '\0';
    return In_List(wanted, target, true);
}

// Whether this call is one the test chose, and whether it fails. `path` or `fd` says which file the
// call is on (neither: any file).
bool Counted(const char* call, const char* path, int fd) {
    const Settings& s = The_Settings();
    if (s.call == nullptr || !In_List(s.call, call, false)) return false;
    if (s.file != nullptr && *s.file) {
        if (path != nullptr ? !In_List(s.file, path, true) : fd < 0 || !Fd_Matches(fd, s.file)) return false;
    }
    if (s.writers_only && path == nullptr && fd >= 0 && (fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY) return false;
    return true;
}

bool Fails(const char* call, const char* path, int fd) {
    if (!Counted(call, path, fd)) return false;
    const Settings& s = The_Settings();
    const long k = ++g_counted;
    if (s.kill_before > 0 && k == s.kill_before) kill(getpid(), SIGKILL);
    return s.nth > 0 && k >= s.nth && k < s.nth + s.times;
}

void Plant(int dir, const char* path, bool writing) {
    const Settings& s = The_Settings();
    if (!writing || !Name_Matches(path, s.plant_name) || s.plant_target == nullptr || g_planted.exchange(true))
        return;
    const int saved = errno;
    if (symlinkat(s.plant_target, dir, path) != 0) g_planted = false;
    errno = saved;
}

bool For_Writing(int flags) { return (flags & O_ACCMODE) != O_RDONLY; }

template <typename Fn>
Fn Real(const char* name);

// A hold before the call `call` ("open" for every open) on the file `path`.
void Hold(const char* call, const char* path) {
    const Settings& s = The_Settings();
    if (strcmp(call, s.hold_call != nullptr ? s.hold_call : "open") != 0) return;
    if (!Name_Matches(path, s.hold_file) || s.hold_fifo == nullptr || g_held.exchange(true)) return;
    const int saved = errno;
    const auto real_open = Real<int (*)(const char*, int, ...)>("open");
    int fd = real_open(s.hold_fifo, O_WRONLY);
    if (fd >= 0) {
        const char held = 'h';
        if (write(fd, &held, 1) != 1) {
            // The test's reader is gone: it no longer waits for the hold.
        }
        close(fd);
    }
    fd = real_open(s.hold_fifo, O_RDONLY);
    if (fd >= 0) {
        char c;
        while (read(fd, &c, 1) > 0) {
        }
        close(fd);
    }
    errno = saved;
}

template <typename T>
void Fix_Times(int done, T* st) {
    const char* seconds = The_Settings().stat_seconds;
    if (done != 0 || seconds == nullptr || *seconds == '\0') return;
    const timespec fixed{static_cast<time_t>(strtol(seconds, nullptr, 10)), 0};
    st->st_atim = st->st_mtim = st->st_ctim = fixed;
}

template <typename Fn>
Fn Real(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

struct Tally_At_Exit {
    ~Tally_At_Exit() {
        const Settings& s = The_Settings();
        if (s.tally == nullptr) return;
        FILE* f = fopen(s.tally, "w");
        if (f == nullptr) return;
        fprintf(f, "%ld\n", g_counted.load());
        fclose(f);
    }
} g_tally;

int Fail_Int(int value = -1) {
    errno = The_Settings().error;
    return value;
}

}  // namespace

// The mode of an open that creates a file: read only when the flags say it was passed.
#define VARNO_SHIM_MODE(flags)                       \
    mode_t mode = 0;                                 \
    if ((flags) & (O_CREAT | O_TMPFILE)) {           \
        va_list ap;                                  \
        va_start(ap, flags);                         \
        mode = static_cast<mode_t>(va_arg(ap, int)); \
        va_end(ap);                                  \
    }

#define VARNO_SHIM_OPEN(name)                                                  \
    extern "C" int name(const char* path, int flags, ...) {                    \
        VARNO_SHIM_MODE(flags)                                                 \
        Plant(AT_FDCWD, path, For_Writing(flags));                             \
        Hold("open", path);                                                    \
        if (Fails("open", path, -1)) return Fail_Int();                        \
        return Real<int (*)(const char*, int, ...)>(#name)(path, flags, mode); \
    }
VARNO_SHIM_OPEN(open)
VARNO_SHIM_OPEN(open64)

#define VARNO_SHIM_OPENAT(name)                                                          \
    extern "C" int name(int dir, const char* path, int flags, ...) {                     \
        VARNO_SHIM_MODE(flags)                                                           \
        Plant(dir, path, For_Writing(flags));                                            \
        Hold("open", path);                                                              \
        if (Fails("openat", path, -1)) return Fail_Int();                                \
        return Real<int (*)(int, const char*, int, ...)>(#name)(dir, path, flags, mode); \
    }
VARNO_SHIM_OPENAT(openat)
VARNO_SHIM_OPENAT(openat64)

#define VARNO_SHIM_FOPEN(name)                                               \
    extern "C" FILE* name(const char* path, const char* mode) {              \
        Plant(AT_FDCWD, path, strpbrk(mode, "wa+") != nullptr);             \
        Hold("open", path);                                                 \
        if (Fails("fopen", path, -1)) {                                      \
            Fail_Int();                                                      \
            return nullptr;                                                  \
        }                                                                    \
        return Real<FILE* (*)(const char*, const char*)>(#name)(path, mode); \
    }
VARNO_SHIM_FOPEN(fopen)
VARNO_SHIM_FOPEN(fopen64)

#define VARNO_SHIM_STAT(name, call, type)                                 \
    extern "C" int name(const char* path, struct type* st) {              \
        if (Fails(call, path, -1)) return Fail_Int();                     \
        const int done = Real<int (*)(const char*, struct type*)>(#name)(path, st); \
        Fix_Times(done, st);                                              \
        return done;                                                      \
    }
VARNO_SHIM_STAT(stat, "stat", stat)
VARNO_SHIM_STAT(stat64, "stat", stat64)
VARNO_SHIM_STAT(lstat, "lstat", stat)
VARNO_SHIM_STAT(lstat64, "lstat", stat64)

#define VARNO_SHIM_FSTATAT(name, type)                                                          \
    extern "C" int name(int dir, const char* path, struct type* st, int flags) {                \
        if (Fails("fstatat", path, -1)) return Fail_Int();                                      \
        const int done = Real<int (*)(int, const char*, struct type*, int)>(#name)(dir, path, st, flags); \
        Fix_Times(done, st);                                                                    \
        return done;                                                                            \
    }
VARNO_SHIM_FSTATAT(fstatat, stat)
VARNO_SHIM_FSTATAT(fstatat64, stat64)

#define VARNO_SHIM_FSTAT(name, type)                            \
    extern "C" int name(int fd, struct type* st) {              \
        if (Fails("fstat", nullptr, fd)) return Fail_Int();     \
        const int done = Real<int (*)(int, struct type*)>(#name)(fd, st); \
        Fix_Times(done, st);                                    \
        return done;                                            \
    }
VARNO_SHIM_FSTAT(fstat, stat)
VARNO_SHIM_FSTAT(fstat64, stat64)

extern "C" int renameat(int from_dir, const char* from, int to_dir, const char* to) {
    if (Fails("renameat", from, -1)) return Fail_Int();
    const int done = Real<int (*)(int, const char*, int, const char*)>("renameat")(from_dir, from, to_dir, to);
    const long kill_after = The_Settings().kill_after;
    if (kill_after > 0 && g_counted == kill_after && Counted("renameat", from, -1)) kill(getpid(), SIGKILL);
    return done;
}

extern "C" int unlinkat(int dir, const char* path, int flags) {
    Hold("unlinkat", path);
    if (Fails("unlinkat", path, -1)) return Fail_Int();
    return Real<int (*)(int, const char*, int)>("unlinkat")(dir, path, flags);
}

extern "C" int unlink(const char* path) {
    if (Fails("unlink", path, -1)) return Fail_Int();
    return Real<int (*)(const char*)>("unlink")(path);
}

extern "C" ssize_t read(int fd, void* buffer, size_t n) {
    if (Fails("read", nullptr, fd)) return Fail_Int();
    return Real<ssize_t (*)(int, void*, size_t)>("read")(fd, buffer, n);
}

extern "C" ssize_t write(int fd, const void* buffer, size_t n) {
    if (Fails("write", nullptr, fd)) return Fail_Int();
    return Real<ssize_t (*)(int, const void*, size_t)>("write")(fd, buffer, n);
}

extern "C" int close(int fd) {
    const bool fails = Fails("close", nullptr, fd);
    const int done = Real<int (*)(int)>("close")(fd);
    return fails ? Fail_Int() : done;
}

extern "C" size_t fwrite(const void* data, size_t size, size_t count, FILE* f) {
    if (Fails("fwrite", nullptr, fileno(f))) {
        Fail_Int();
        return 0;
    }
    return Real<size_t (*)(const void*, size_t, size_t, FILE*)>("fwrite")(data, size, count, f);
}

extern "C" int fflush(FILE* f) {
    if (f != nullptr && Fails("fflush", nullptr, fileno(f))) return Fail_Int(EOF);
    return Real<int (*)(FILE*)>("fflush")(f);
}

extern "C" int fclose(FILE* f) {
    const bool fails = Fails("fclose", nullptr, fileno(f));
    const int done = Real<int (*)(FILE*)>("fclose")(f);
    return fails ? Fail_Int(EOF) : done;
}

// The stream's error flag, as a failed read of the system sets it.
#define VARNO_SHIM_GETC(name)                            \
    extern "C" int name(FILE* f) {                       \
        if (Fails("getc", nullptr, fileno(f))) {         \
            f->_flags |= 0x20; /* the error indicator */ \
            return Fail_Int(EOF);                        \
        }                                                \
        return Real<int (*)(FILE*)>(#name)(f);           \
    }
VARNO_SHIM_GETC(getc)
VARNO_SHIM_GETC(fgetc)
VARNO_SHIM_GETC(_IO_getc)

#define VARNO_SHIM_READDIR(name, entry)            \
    extern "C" entry* name(DIR* d) {               \
        if (Fails("readdir", nullptr, dirfd(d))) { \
            Fail_Int();                            \
            return nullptr;                        \
        }                                          \
        return Real<entry* (*)(DIR*)>(#name)(d);   \
    }
VARNO_SHIM_READDIR(readdir, dirent)
VARNO_SHIM_READDIR(readdir64, dirent64)

extern "C" DIR* opendir(const char* path) {
    if (Fails("opendir", path, -1)) {
        Fail_Int();
        return nullptr;
    }
    return Real<DIR* (*)(const char*)>("opendir")(path);
}

extern "C" DIR* fdopendir(int fd) {
    if (Fails("fdopendir", nullptr, fd)) {
        Fail_Int();
        return nullptr;
    }
    return Real<DIR* (*)(int)>("fdopendir")(fd);
}

extern "C" FILE* fdopen(int fd, const char* mode) {
    if (Fails("fdopen", nullptr, fd)) {
        Fail_Int();
        return nullptr;
    }
    return Real<FILE* (*)(int, const char*)>("fdopen")(fd, mode);
}

#define VARNO_SHIM_FTRUNCATE(name)                                              \
    extern "C" int name(int fd, off_t length) {                                 \
        if (Fails("ftruncate", nullptr, fd)) return Fail_Int();                 \
        return Real<int (*)(int, off_t)>(#name)(fd, length);                    \
    }
VARNO_SHIM_FTRUNCATE(ftruncate)
VARNO_SHIM_FTRUNCATE(ftruncate64)

extern "C" int flock(int fd, int operation) {
    if (Fails("flock", nullptr, fd)) return Fail_Int();
    return Real<int (*)(int, int)>("flock")(fd, operation);
}

extern "C" char* mkdtemp(char* path_template) {
    // The folder's name is not known before it is made: the call is counted by the folder that
    // would hold it.
    char* slash = strrchr(path_template, '/');
    bool fails = false;
    if (slash != nullptr) {
        *slash = '\0';
        fails = Fails("mkdtemp", path_template, -1);
        *slash = '/';
    } else {
        fails = Fails("mkdtemp", ".", -1);
    }
    if (fails) {
        Fail_Int();
        return nullptr;
    }
    return Real<char* (*)(char*)>("mkdtemp")(path_template);
}

namespace {
void* Counted_New(const char* real, size_t size) {
    if (size >= The_Settings().min_size && Fails("new", nullptr, -1)) throw std::bad_alloc();
    void* p = Real<void* (*)(size_t)>(real)(size);
    return p;
}
}  // namespace

void* operator new(size_t size) { return Counted_New("_Znwm", size); }
void* operator new[](size_t size) { return Counted_New("_Znam", size); }
