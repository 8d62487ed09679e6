// dizgi_tablosu
