// Starts a program n times and tells how long its window took to appear
// (from just before the fork to the moment it prints "shown <ns>") and its
// peak resident memory. Prints the medians: "start_ms <x>" and "rss_kb <y>".
//   bench_launch <n> <program> [args...]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

static long long monotonicNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

template <class T>
static T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_launch <n> <program> [args...]\n");
        return 2;
    }
    const int n = std::max(1, std::atoi(argv[1]));
    std::vector<double> startMs;
    std::vector<long> rssKb;
    for (int i = 0; i < n; ++i) {
        int fd[2];
        if (pipe(fd) != 0)
            return 1;
        const long long t0 = monotonicNs();
        pid_t pid = fork();
        if (pid == 0) {
            dup2(fd[1], 1);
            close(fd[0]);
            close(fd[1]);
            execv(argv[2], argv + 2);
            _exit(127);
        }
        close(fd[1]);
        FILE *in = fdopen(fd[0], "r");
        long long shown = 0;
        char line[256];
        while (std::fgets(line, sizeof line, in))
            if (std::sscanf(line, "shown %lld", &shown) == 1)
                break;
        while (std::fgets(line, sizeof line, in)) {
        }
        std::fclose(in);
        int status = 0;
        rusage u{};
        wait4(pid, &status, 0, &u);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || shown == 0) {
            std::fprintf(stderr, "%s did not show its window\n", argv[2]);
            return 1;
        }
        startMs.push_back(double(shown - t0) / 1e6);
        rssKb.push_back(u.ru_maxrss);
    }
    std::printf("start_ms %.1f\nrss_kb %ld\n", median(startMs), median(rssKb));
    return 0;
}
