/* The floor to compare with: a window, a software renderer, one picture drawn, and a sleep
 * until input; a click draws the picture again. */
#include <SDL.h>

static void Draw(SDL_Renderer* renderer, int shade) {
    SDL_SetRenderDrawColor(renderer, 24, 48, 32, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, 200, (Uint8)shade, 120, 255);
    SDL_Rect box = {100, 100, 300, 200};
    SDL_RenderFillRect(renderer, &box);
    SDL_RenderPresent(renderer);
}

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          540, 960, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : NULL;
    if (!renderer) return 1;
    int shade = 180;
    Draw(renderer, shade);
    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT) break;
        if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_WINDOWEVENT) {
            shade = (shade + 20) % 256;
            Draw(renderer, shade);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
