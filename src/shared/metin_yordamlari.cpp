// metin_yordamlari
