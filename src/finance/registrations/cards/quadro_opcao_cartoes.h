#pragma once

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

// The action frame of the card screens: the procedure's name over the steps on
// the left, and on the right, in one place, the help line or the search.
namespace arv::cadastros {

inline void montarQuadroOpcaoCartoes(QGroupBox *quadro, QLabel *nome, QComboBox *passos, QLabel *ajuda,
                                     QWidget *busca)
{
    auto *opcao = new QGridLayout(quadro);
    opcao->addWidget(nome, 0, 0);
    opcao->addWidget(passos, 1, 0, Qt::AlignTop);
    opcao->addWidget(ajuda, 0, 1, 2, 1);
    opcao->addWidget(busca, 0, 1, 2, 1);
    opcao->setColumnStretch(1, 1);
    ajuda->setWordWrap(true);
}

} // namespace arv::cadastros
