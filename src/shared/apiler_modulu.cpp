// apiler_modulu
