/* The reference the desktop build is measured against: the least an SDL2 program can do to show a
 * window. It opens a 450x800 window, clears it and presents once, then sleeps on events until the
 * window is closed (repainting only when the window system asks). With --animate it instead
 * redraws the window at 60 frames per second with one card-sized picture sliding across it, the
 * least a program showing moving cards must pay (bench/animation.sh).
 *
 *   bare_sdl_window [software|accelerated] [--size WxH] [--animate]
 *
 * software (the default) asks SDL for its software renderer before the window exists, so no
 * OpenGL context is ever made; accelerated takes SDL's first hardware renderer. When the first
 * frame has been presented it prints "first-frame-us <microseconds since the epoch>" on stdout
 * for bench/startup.sh, which knows when it started the process. */
#include <SDL.h>

#include <stdio.h>
#include <string.h>
#include <sys/time.h>

static long long EpochMicroseconds(void) {
    struct timeval now;
    gettimeofday(&now, NULL);
    return (long long)now.tv_sec * 1000000LL + now.tv_usec;
}

static void Paint(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 23, 165, 80, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

/* A card-sized picture (a sixth of the window's width, 7:5) with a border, drawn at its own size. */
static SDL_Texture* MakeCard(SDL_Renderer* renderer, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return NULL;
    for (int y = 0; y < height; ++y) {
        Uint8* row = (Uint8*)surface->pixels + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const int edge = x < 3 || y < 3 || x >= width - 3 || y >= height - 3;
            Uint8* p = row + 4 * x;
            p[0] = edge ? 90 : 250, p[1] = edge ? 90 : 248, p[2] = edge ? 90 : 240, p[3] = 255;
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

/* Redraws at 60 frames per second until the window is closed. */
static void Animate(SDL_Renderer* renderer, int width, int height) {
    const int cardW = width / 6, cardH = cardW * 7 / 5;
    SDL_Texture* card = MakeCard(renderer, cardW, cardH);
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 frame = 0;
    for (;;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) {
                SDL_DestroyTexture(card);
                return;
            }
        }
        const Uint64 start = SDL_GetPerformanceCounter();
        SDL_SetRenderDrawColor(renderer, 23, 165, 80, 255);
        SDL_RenderClear(renderer);
        const SDL_Rect target = {(int)(frame * 4 % (Uint64)(width - cardW)), (height - cardH) / 2, cardW,
                                 cardH};
        SDL_RenderCopy(renderer, card, NULL, &target);
        SDL_RenderPresent(renderer);
        ++frame;
        const double spent = (double)(SDL_GetPerformanceCounter() - start) / (double)frequency;
        if (spent < 1.0 / 60) SDL_Delay((Uint32)((1.0 / 60 - spent) * 1000.0));
    }
}

int main(int argc, char** argv) {
    int software = 1, animate = 0, width = 450, height = 800;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "accelerated") == 0) {
            software = 0;
        } else if (strcmp(argv[i], "--animate") == 0) {
            animate = 1;
        } else if (strcmp(argv[i], "--size") == 0 && i + 1 < argc &&
                   sscanf(argv[i + 1], "%dx%d", &width, &height) == 2 && width > 0 && height > 0) {
            ++i;
        } else if (strcmp(argv[i], "software") != 0) {
            fprintf(stderr, "usage: %s [software|accelerated] [--size WxH] [--animate]\n", argv[0]);
            return 2;
        }
    }
    if (software) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        /* Without this SDL probes OpenGL to decide how to back the window surface. */
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        fprintf(stderr, "SDL_CreateWindow: %s\n", SDL_GetError());
        return 1;
    }
    Uint32 flags = software ? SDL_RENDERER_SOFTWARE : (SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) {
        fprintf(stderr, "SDL_CreateRenderer: %s\n", SDL_GetError());
        return 1;
    }
    Paint(renderer);
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    printf("first-frame-us %lld\nrenderer %s\n", EpochMicroseconds(), info.name);
    fflush(stdout);

    if (animate) {
        Animate(renderer, width, height);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 0;
    }
    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT) break;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) Paint(renderer);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
