/* A 32-bit Linux preload for Wine that moves the wall clock of one program: the realtime
 * clocks read through glibc gain TAPWELL_CLOCK_OFFSET seconds (may be negative); the
 * monotonic clocks stay untouched, so GetTickCount and the timers run on as before.
 * Wine's i386 ntdll.so reads the time through the 64-bit-time entry points
 * __clock_gettime64 and __gettimeofday64; the others are covered for completeness. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/time.h>
#include <time.h>

/* glibc's 64-bit-time records on i386. */
struct timespec64 {
    int64_t tv_sec;
    int32_t tv_nsec;
    int32_t padding;
};
struct timeval64 {
    int64_t tv_sec;
    int64_t tv_usec;
};

typedef int (*clock_gettime64_fn)(clockid_t, struct timespec64 *);
typedef int (*gettimeofday64_fn)(struct timeval64 *, void *);
typedef int (*clock_gettime_fn)(clockid_t, struct timespec *);
typedef int (*gettimeofday_fn)(struct timeval *, void *);
typedef time_t (*time_fn)(time_t *);
typedef int64_t (*time64_fn)(int64_t *);

static int64_t offset_seconds;
static clock_gettime64_fn real_clock_gettime64;
static gettimeofday64_fn real_gettimeofday64;
static clock_gettime_fn real_clock_gettime;
static gettimeofday_fn real_gettimeofday;
static time_fn real_time;
static time64_fn real_time64;

/* Runs at load time; the entry points also call it in case they run earlier. The
 * results are the same every time, so concurrent first calls do no harm. */
__attribute__((constructor)) static void resolve(void)
{
    const char *text = getenv("TAPWELL_CLOCK_OFFSET");
    offset_seconds = text ? strtoll(text, NULL, 10) : 0;
    real_clock_gettime64 = (clock_gettime64_fn)dlsym(RTLD_NEXT, "__clock_gettime64");
    real_gettimeofday64 = (gettimeofday64_fn)dlsym(RTLD_NEXT, "__gettimeofday64");
    real_clock_gettime = (clock_gettime_fn)dlsym(RTLD_NEXT, "clock_gettime");
    real_gettimeofday = (gettimeofday_fn)dlsym(RTLD_NEXT, "gettimeofday");
    real_time = (time_fn)dlsym(RTLD_NEXT, "time");
    real_time64 = (time64_fn)dlsym(RTLD_NEXT, "__time64");
}

static int is_realtime(clockid_t clock)
{
    return clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE;
}

int __clock_gettime64(clockid_t clock, struct timespec64 *value)
{
    if (!real_clock_gettime64)
        resolve();
    int result = real_clock_gettime64(clock, value);
    if (result == 0 && value && is_realtime(clock))
        value->tv_sec += offset_seconds;
    return result;
}

int __gettimeofday64(struct timeval64 *value, void *zone)
{
    if (!real_gettimeofday64)
        resolve();
    int result = real_gettimeofday64(value, zone);
    if (result == 0 && value)
        value->tv_sec += offset_seconds;
    return result;
}

int clock_gettime(clockid_t clock, struct timespec *value)
{
    if (!real_clock_gettime)
        resolve();
    int result = real_clock_gettime(clock, value);
    if (result == 0 && is_realtime(clock))
        value->tv_sec += (time_t)offset_seconds;
    return result;
}

int gettimeofday(struct timeval *value, void *zone)
{
    if (!real_gettimeofday)
        resolve();
    int result = real_gettimeofday(value, zone);
    if (result == 0)
        value->tv_sec += (time_t)offset_seconds;
    return result;
}

time_t time(time_t *value)
{
    if (!real_time)
        resolve();
    time_t now = real_time(NULL);
    if (now != (time_t)-1)
        now += (time_t)offset_seconds;
    if (value)
        *value = now;
    return now;
}

int64_t __time64(int64_t *value)
{
    if (!real_time64)
        resolve();
    int64_t now = real_time64(NULL);
    if (now != -1)
        now += offset_seconds;
    if (value)
        *value = now;
    return now;
}
