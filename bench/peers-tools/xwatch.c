/* Watches an X display for the next program's window: prints when its top-level window is
 * mapped and when it first shows a picture (more than one colour), each as CLOCK_MONOTONIC
 * nanoseconds, so that bench/peers times the game and the bare SDL2 program the same way.
 * Looking costs the program little: a few one-pixel rows are read, not the whole window.
 *   xwatch [TIMEOUT_MS]   watch for the next window
 *   xwatch --shot FILE    save the whole screen as a binary PPM, to check where clicks land */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* Rows read per look and the share of their pixels that must differ from the first one. */
enum { SAMPLE_ROWS = 32, MIN_SIZE = 64, POLL_MS = 1 };
static const double MIN_DIFFERENT = 0.005;

static long long NowNs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

static void SleepMs(int ms) {
    struct timespec t = {0, ms * 1000000L};
    nanosleep(&t, NULL);
}

static int Ignored(Display* display, XErrorEvent* error) {
    (void)display;
    (void)error;
    return 0;
}

/* A window shows a picture once enough of the sampled pixels differ from its first pixel:
 * before a program draws, X shows its window in one colour (the background or black). */
static int ShowsPicture(Display* display, Window window, int width, int height) {
    long samples = 0;
    long different = 0;
    int haveFirst = 0;
    unsigned long first = 0;
    for (int i = 0; i < SAMPLE_ROWS; ++i) {
        const int y = (int)((i + 0.5) * height / SAMPLE_ROWS);
        XImage* row = XGetImage(display, window, 0, y, (unsigned)width, 1, AllPlanes, ZPixmap);
        if (!row) return 0; /* not viewable yet, or gone */
        for (int x = 0; x < width; ++x) {
            const unsigned long pixel = XGetPixel(row, x, 0);
            if (!haveFirst) {
                first = pixel;
                haveFirst = 1;
            }
            different += pixel != first;
            ++samples;
        }
        XDestroyImage(row);
    }
    return samples > 0 && different >= MIN_DIFFERENT * samples;
}

static int SaveScreen(Display* display, const char* path) {
    XWindowAttributes root;
    XGetWindowAttributes(display, DefaultRootWindow(display), &root);
    XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, (unsigned)root.width,
                              (unsigned)root.height, AllPlanes, ZPixmap);
    FILE* file = image ? fopen(path, "wb") : NULL;
    if (!file) return 1;
    fprintf(file, "P6\n%d %d\n255\n", root.width, root.height);
    for (int y = 0; y < root.height; ++y) {
        for (int x = 0; x < root.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            const unsigned char rgb[3] = {(unsigned char)((pixel & image->red_mask) >> 16),
                                          (unsigned char)((pixel & image->green_mask) >> 8),
                                          (unsigned char)(pixel & image->blue_mask)};
            fwrite(rgb, 1, 3, file);
        }
    }
    XDestroyImage(image);
    return fclose(file) == 0 ? 0 : 1;
}

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "xwatch: cannot open display\n");
        return 2;
    }
    if (argc > 2 && strcmp(argv[1], "--shot") == 0) return SaveScreen(display, argv[2]);
    const long timeoutMs = argc > 1 ? atol(argv[1]) : 30000;
    XSetErrorHandler(Ignored);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    printf("ready\n");
    fflush(stdout);

    const long long deadline = NowNs() + timeoutMs * 1000000LL;
    Window window = 0;
    int width = 0;
    int height = 0;
    while (!window) {
        if (NowNs() > deadline) return 1;
        if (!XPending(display)) {
            SleepMs(POLL_MS);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify || event.xmap.override_redirect) continue;
        const long long mapped = NowNs();
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, event.xmap.window, &attributes)) continue;
        if (attributes.width < MIN_SIZE || attributes.height < MIN_SIZE) continue;
        window = event.xmap.window;
        width = attributes.width;
        height = attributes.height;
        printf("mapped %lld 0x%lx %d %d %d %d\n", mapped, window, attributes.x, attributes.y, width,
               height);
        fflush(stdout);
    }
    XSelectInput(display, window, StructureNotifyMask);
    while (NowNs() <= deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ConfigureNotify && event.xconfigure.window == window) {
                width = event.xconfigure.width;
                height = event.xconfigure.height;
            } else if (event.type == DestroyNotify && event.xdestroywindow.window == window) {
                return 1;
            }
        }
        if (ShowsPicture(display, window, width, height)) {
            printf("drawn %lld %d %d\n", NowNs(), width, height);
            fflush(stdout);
            return 0;
        }
        SleepMs(POLL_MS);
    }
    return 1;
}
