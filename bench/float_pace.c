/* float_pace: how fast a floating picture moves on the X display $DISPLAY, read without
 * holding the X server up. A grab of the whole of a large screen keeps the server (and
 * with it the picture's moves) waiting for seconds; this program reads only nine rows and
 * nine columns of the screen at a time, a few milliseconds' work, every 40 ms, and finds
 * the picture's edges in them: its left and right edge in the rows, its top and bottom in
 * the columns (the first and last pixel brighter than the black background).
 *   float_pace SECONDS AREA_HEIGHT
 * AREA_HEIGHT is the height read from the top of the screen: above the ticker band, which
 * may cut the picture's bottom off. Prints the horizontal and the vertical speed in pixels
 * a second: the slope of the picture's middle across, and of its top edge, against the
 * time of each reading (the middle of its reads), fitted over each stretch between two
 * bounces of at least a second and weighted by the stretch's length. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

enum { LINES = 9, MAX_SAMPLES = 2000 };

static double now_seconds(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

/* A pixel brighter than the black background: some channel above a sixth of its range. */
static int lit(XImage *image, int x, int y, const Visual *visual) {
    const unsigned long pixel = XGetPixel(image, x, y);
    const unsigned long masks[3] = {visual->red_mask, visual->green_mask, visual->blue_mask};
    for (int c = 0; c < 3; ++c) {
        unsigned long mask = masks[c], value = pixel & mask;
        while (mask && !(mask & 1)) { mask >>= 1; value >>= 1; }
        if (mask && value * 6 > mask) return 1;
    }
    return 0;
}

/* The first and last lit pixel along a line of `length`; FALSE when none is lit. */
static int lit_span(XImage *image, int length, int vertical, const Visual *visual, int *first, int *last) {
    *first = -1;
    for (int i = 0; i < length; ++i) {
        if (lit(image, vertical ? 0 : i, vertical ? i : 0, visual)) {
            if (*first < 0) *first = i;
            *last = i;
        }
    }
    return *first >= 0;
}

struct series {
    double t[MAX_SAMPLES];
    double v[MAX_SAMPLES];
    int n;
};

/* The least-squares slope of v against t over samples [from, to). */
static double slope(const struct series *s, int from, int to) {
    double st = 0, sv = 0, stt = 0, stv = 0;
    const int n = to - from;
    for (int i = from; i < to; ++i) {
        st += s->t[i];
        sv += s->v[i];
        stt += s->t[i] * s->t[i];
        stv += s->t[i] * s->v[i];
    }
    const double d = n * stt - st * st;
    return d > 0 ? (n * stv - st * sv) / d : 0;
}

/* The speed over the stretches between bounces (where the motion turns) that last at
 * least a second, each fitted on its own and weighted by its length; 0 when none does. */
static double speed(const struct series *s) {
    double weighted = 0, total = 0;
    int start = 0, direction = 0;
    for (int i = 1; i <= s->n; ++i) {
        int turn = i == s->n;
        if (!turn) {
            const double d = s->v[i] - s->v[i - 1];
            const int dir = d > 0 ? 1 : d < 0 ? -1 : 0;
            if (dir && direction && dir != direction) turn = 1;
            if (dir) direction = dir;
        }
        if (!turn) continue;
        /* The sample before the turn may hold the bounce itself: leave it out. */
        const int end = i == s->n ? i : i - 1;
        const double length = s->t[end - 1] - s->t[start];
        if (end - start >= 3 && length >= 1.0) {
            const double v = slope(s, start, end);
            weighted += (v < 0 ? -v : v) * length;
            total += length;
        }
        start = i;
        direction = 0;
    }
    return total > 0 ? weighted / total : 0;
}

int main(int argc, char **argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: float_pace SECONDS AREA_HEIGHT\n");
        return 2;
    }
    const double seconds = atof(argv[1]);
    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "float_pace: no display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    const Visual *visual = DefaultVisual(display, screen);
    const int width = DisplayWidth(display, screen);
    int height = atoi(argv[2]);
    if (height <= 0 || height > DisplayHeight(display, screen)) height = DisplayHeight(display, screen);

    static struct series across, down;
    const double end = now_seconds() + seconds;
    while (now_seconds() < end && across.n < MAX_SAMPLES) {
        const double begin = now_seconds();
        int left = width, right = -1, top = height;
        for (int line = 0; line < LINES; ++line) {
            int first, last;
            XImage *row = XGetImage(display, root, 0, height * (line + 1) / (LINES + 1), width, 1, AllPlanes, ZPixmap);
            if (row && lit_span(row, width, 0, visual, &first, &last)) {
                if (first < left) left = first;
                if (last > right) right = last;
            }
            if (row) XDestroyImage(row);
            XImage *column = XGetImage(display, root, width * (line + 1) / (LINES + 1), 0, 1, height, AllPlanes, ZPixmap);
            if (column && lit_span(column, height, 1, visual, &first, &last) && first < top) top = first;
            if (column) XDestroyImage(column);
        }
        const double middle = (begin + now_seconds()) / 2;
        if (right >= 0 && top < height) {
            across.t[across.n] = down.t[down.n] = middle;
            across.v[across.n++] = (left + right) / 2.0;
            down.v[down.n++] = top;
        }
        const struct timespec pause = {0, 40 * 1000 * 1000};
        nanosleep(&pause, NULL);
    }
    XCloseDisplay(display);
    printf("%.0f %.0f\n", speed(&across), speed(&down));
    return 0;
}
