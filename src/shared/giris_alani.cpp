// giris_alani
