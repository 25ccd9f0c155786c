/* Watches the X display for the first top-level window mapped after it is ready, and for
 * the first picture drawn into it (its pixels no longer all one colour). Prints
 *   ready
 *   mapped <ns> <window id>
 *   drawn <ns>
 * with CLOCK_REALTIME nanoseconds (the clock of `date +%s%N`), then exits; 1 after
 * `timeout` seconds without them. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static long long Now(void) {
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

static int IgnoreErrors(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    return 0;
}

/* Whether a window shows more than one colour (sampled on a grid). */
static int Drawn(Display* display, Window window) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(display, window, &a) || a.map_state != IsViewable) return 0;
    XImage* image = XGetImage(display, window, 0, 0, (unsigned)a.width, (unsigned)a.height,
                              AllPlanes, ZPixmap);
    if (!image) return 0;
    unsigned long first = XGetPixel(image, 0, 0);
    int drawn = 0;
    for (int y = 0; y < a.height && !drawn; y += 7) {
        for (int x = 0; x < a.width; x += 7) {
            if (XGetPixel(image, x, y) != first) {
                drawn = 1;
                break;
            }
        }
    }
    XDestroyImage(image);
    return drawn;
}

int main(int argc, char** argv) {
    const double timeout = argc > 1 ? atof(argv[1]) : 30.0;
    Display* display = XOpenDisplay(NULL);
    if (!display) return 2;
    XSetErrorHandler(IgnoreErrors);
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    printf("ready\n");
    fflush(stdout);
    const long long end = Now() + (long long)(timeout * 1e9);
    Window mapped = 0;
    while (Now() < end) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (!mapped && event.type == MapNotify && !event.xmap.override_redirect) {
                mapped = event.xmap.window;
                printf("mapped %lld %lu\n", Now(), (unsigned long)mapped);
                fflush(stdout);
            }
        }
        if (mapped && Drawn(display, mapped)) {
            printf("drawn %lld\n", Now());
            return 0;
        }
        usleep(mapped ? 1000 : 500);
    }
    return 1;
}
