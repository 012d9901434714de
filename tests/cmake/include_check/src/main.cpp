#include <SDL.h>
#include <SDLish.h>
