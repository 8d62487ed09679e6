#!/usr/bin/env python3
"""Renders orvenda.svg into the PNG sizes beside it (orvenda-16.png ... orvenda-256.png).

Run after changing the logo: python3 resources/simge/png_uret.py
Uses the system's librsvg and cairo libraries directly, so nothing needs installing.
"""
import ctypes
import ctypes.util
import pathlib
import sys

BOYUTLAR = (16, 22, 24, 32, 48, 64, 128, 256)


class RsvgRectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_double), ("y", ctypes.c_double),
                ("width", ctypes.c_double), ("height", ctypes.c_double)]


def kitaplik(ad, yedek):
    return ctypes.CDLL(ctypes.util.find_library(ad) or yedek)


def main():
    klasor = pathlib.Path(__file__).resolve().parent
    rsvg = kitaplik("rsvg-2", "librsvg-2.so.2")
    cairo = kitaplik("cairo", "libcairo.so.2")
    rsvg.rsvg_handle_new_from_file.restype = ctypes.c_void_p
    rsvg.rsvg_handle_new_from_file.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
    rsvg.rsvg_handle_render_document.argtypes = [ctypes.c_void_p, ctypes.c_void_p,
                                                  ctypes.POINTER(RsvgRectangle), ctypes.c_void_p]
    cairo.cairo_image_surface_create.restype = ctypes.c_void_p
    cairo.cairo_create.restype = ctypes.c_void_p
    cairo.cairo_create.argtypes = [ctypes.c_void_p]
    cairo.cairo_surface_write_to_png.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    cairo.cairo_destroy.argtypes = [ctypes.c_void_p]
    cairo.cairo_surface_destroy.argtypes = [ctypes.c_void_p]

    tutamac = rsvg.rsvg_handle_new_from_file(str(klasor / "orvenda.svg").encode(), None)
    if not tutamac:
        sys.exit("orvenda.svg could not be read")
    for boyut in BOYUTLAR:
        yuzey = cairo.cairo_image_surface_create(0, boyut, boyut)  # CAIRO_FORMAT_ARGB32
        cr = cairo.cairo_create(yuzey)
        alan = RsvgRectangle(0, 0, boyut, boyut)
        if not rsvg.rsvg_handle_render_document(tutamac, cr, ctypes.byref(alan), None):
            sys.exit(f"rendering {boyut} px failed")
        hedef = klasor / f"orvenda-{boyut}.png"
        if cairo.cairo_surface_write_to_png(yuzey, str(hedef).encode()) != 0:
            sys.exit(f"{hedef} could not be written")
        cairo.cairo_destroy(cr)
        cairo.cairo_surface_destroy(yuzey)
        print(hedef.name)


if __name__ == "__main__":
    main()
