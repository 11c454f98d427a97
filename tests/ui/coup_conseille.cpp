// The smoke test's eyes and hands for a whole game played by keys: reads the
// board off a screenshot, and picks the player's next cross.
//
//   coup_conseille releve N W SCREEN.ppm TEMPLATES_DIR
//     prints the N x N board, a line per row: '.' empty, 'X' cross, 'O'
//     circle, 'x' and 'o' the winning ones, '*' the flash, '?' anything else.
//     The cells lie W pixels apart from (W, W); TEMPLATES_DIR holds
//     image_0.ppm .. image5.ppm (8 bits a channel).
//   coup_conseille gagne N < BOARD
//     prints "row column" (from 0) of the cross the stronger level would
//     play for the crosses: its own five first, else its evaluation's move.
#include "edition.h"
#include "sources_hasard.h"
#include "unit1.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace quintarel;

struct Image {
  int largeur = 0, hauteur = 0;
  std::vector<unsigned char> rgb;
};

// Binary PPM (P6, maxval 255), as ImageMagick writes it.
Image lit_ppm(const std::string &chemin) {
  std::ifstream f(chemin, std::ios::binary);
  Image image;
  std::string magique;
  int max = 0;
  f >> magique >> image.largeur >> image.hauteur >> max;
  f.get();
  if (!f || magique != "P6" || max != 255) {
    std::cerr << "not a PPM: " << chemin << "\n";
    std::exit(2);
  }
  image.rgb.resize(static_cast<std::size_t>(image.largeur) * image.hauteur * 3);
  f.read(reinterpret_cast<char *>(image.rgb.data()),
         static_cast<std::streamsize>(image.rgb.size()));
  return image;
}

// The cursor's focus frame covers a cell's outer pixels and its neighbours':
// only the inside, from the black rim in, tells the cells apart.
constexpr int BORD = 3;

bool meme_case(const Image &ecran, int x0, int y0, const Image &modele) {
  for (int y = BORD; y < modele.hauteur - BORD; ++y) {
    for (int x = BORD; x < modele.largeur - BORD; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y0 + y) * ecran.largeur + x0 + x) * 3;
      const std::size_t j = (static_cast<std::size_t>(y) * modele.largeur + x) * 3;
      if (ecran.rgb[i] != modele.rgb[j] || ecran.rgb[i + 1] != modele.rgb[j + 1] ||
          ecran.rgb[i + 2] != modele.rgb[j + 2]) {
        return false;
      }
    }
  }
  return true;
}

int releve(int n, int w, const std::string &ecran_ppm, const std::string &dossier) {
  const Image ecran = lit_ppm(ecran_ppm);
  const char *noms[] = {"image_0", "image1", "image2", "image3", "image4", "image5"};
  const char signes[] = {'.', 'O', 'X', 'o', 'x', '*'};
  std::vector<Image> modeles;
  for (const char *nom : noms) {
    modeles.push_back(lit_ppm(dossier + "/" + nom + ".ppm"));
  }
  for (int r = 0; r < n; ++r) {
    std::string ligne;
    for (int c = 0; c < n; ++c) {
      const int x = w * (c + 1), y = w * (r + 1);
      char signe = '?';
      if (x + w <= ecran.largeur && y + w <= ecran.hauteur) {
        for (std::size_t i = 0; i < modeles.size(); ++i) {
          if (meme_case(ecran, x, y, modeles[i])) {
            signe = signes[i];
            break;
          }
        }
      }
      ligne += signe;
    }
    std::cout << ligne << "\n";
  }
  return 0;
}

int gagne(int n) {
  // The same advice for the same board, run after run.
  test::SourceGraine<std::mt19937> source(1);
  Unit1 jeu(EDITION_22, source);
  jeu.fixe_taille(n);
  jeu.limites_cadre();
  jeu.reinitialise_partie();
  // The evaluation answers for the circles: the stones swap sides.
  std::string ligne;
  for (int r = 0; r < n && std::getline(std::cin, ligne); ++r) {
    for (int c = 0; c < n && c < static_cast<int>(ligne.size()); ++c) {
      const char s = ligne[static_cast<std::size_t>(c)];
      jeu.pose(Coordonnee::en(r + 1, c + 1, n).numero, s == 'X' ? ROND : s == 'O' ? CROIX : VIDE);
    }
  }
  jeu.evalue(Niveau::Force2);
  Case k = jeu.coup_ordi();
  if (jeu.quatre_ordi() && jeu.case_du_quatre() != 0) {
    k = jeu.case_du_quatre();
  }
  if (k == 0) {
    return 1;
  }
  std::cout << (k - 1) / n << " " << (k - 1) % n << "\n";
  return 0;
}

} // namespace

int main(int argc, char **argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "releve" && argc == 6) {
    return releve(std::atoi(argv[2]), std::atoi(argv[3]), argv[4], argv[5]);
  }
  if (mode == "gagne" && argc == 3) {
    return gagne(std::atoi(argv[2]));
  }
  std::cerr << "usage: coup_conseille releve N W SCREEN.ppm DIR | gagne N < BOARD\n";
  return 2;
}
