/*
 * Builds a framed, read-only panel of a party's details and refills it from one ParteExibida at a
 * time. The constructor creates the labels and their grid once; after that only texts and the
 * visibility of a few labels change. mostrar overwrites the text fields from the record, while the
 * two document values also depend on the party's class. limpar blanks the values without touching
 * the layout, so either method can follow the other.
 */
#include "purchasing/price_tables/exibicao_parte.h"

#include "core/ui/kit.h"
#include "purchasing/price_tables/precos_contrato_dados.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace arv::compras::precos {

namespace kit = ui::kit;

// The frame is the parent of the labels, so it has to be initialized first. Members initialize in
// the order the header declares them, so FRARAZAOSOCIAL must stay declared above the labels.
ExibicaoParte::ExibicaoParte(QWidget *pai)
    : QWidget(pai),
      FRARAZAOSOCIAL(kit::quadro(this, "FRARAZAOSOCIAL")),
      LBLTIPORAZAO(kit::rotulo(FRARAZAOSOCIAL, "LBLTIPORAZAO", {.selecionavel = true})),
      LBLRAZAO_SOCIAL(kit::rotulo(FRARAZAOSOCIAL, "LBLRAZAO_SOCIAL", {.selecionavel = true})),
      LBLENDERECO(kit::valor(FRARAZAOSOCIAL, "LBLENDERECO")),
      LBLNUMERO(kit::valor(FRARAZAOSOCIAL, "LBLNUMERO")),
      LBLCOMPLEMENTO(kit::valor(FRARAZAOSOCIAL, "LBLCOMPLEMENTO")),
      LBLBAIRRO(kit::valor(FRARAZAOSOCIAL, "LBLBAIRRO")),
      LBLCIDADE(kit::valor(FRARAZAOSOCIAL, "LBLCIDADE")),
      LBLUFDESTINO(kit::valor(FRARAZAOSOCIAL, "LBLUFDESTINO")),
      LBLCEP(kit::valor(FRARAZAOSOCIAL, "LBLCEP")),
      LBLddd(kit::valor(FRARAZAOSOCIAL, "LBLddd")),
      LBLTELEFONE(kit::valor(FRARAZAOSOCIAL, "LBLTELEFONE")),
      LBLemail(kit::valor(FRARAZAOSOCIAL, "LBLemail")),
      LBLMOSTRARG(kit::legenda(FRARAZAOSOCIAL, QStringLiteral("I. E:"), "LBLMOSTRARG")),
      LBLIERG(kit::valor(FRARAZAOSOCIAL, "LBLIERG")),
      LBLMOSTRACPF(kit::legenda(FRARAZAOSOCIAL, QStringLiteral("CNPJ"), "LBLMOSTRACPF")),
      LBLCNPJCPF(kit::valor(FRARAZAOSOCIAL, "LBLCNPJCPF")),
      LBLCONTATO_PRINCIPAL(kit::valor(FRARAZAOSOCIAL, "LBLCONTATO_PRINCIPAL"))
{
    QFont f = LBLRAZAO_SOCIAL->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    LBLRAZAO_SOCIAL->setFont(f);
    LBLRAZAO_SOCIAL->setWordWrap(true);

    auto *g = new QGridLayout(FRARAZAOSOCIAL);
    g->addWidget(LBLTIPORAZAO, 0, 0, 1, 6);
    g->addWidget(LBLRAZAO_SOCIAL, 1, 0, 1, 6);
    // Puts a new caption at column c and its value at c + 1, the value spanning largura columns.
    // ENDEREÇO at column 0 with a span of 3 fills columns 1 to 3, which leaves column 4 free for
    // NUMERO.
    auto linha = [&](int l, int c, const QString &legenda, QLabel *valor, int largura = 1) {
        g->addWidget(kit::legenda(FRARAZAOSOCIAL, legenda), l, c);
        g->addWidget(valor, l, c + 1, 1, largura);
    };
    linha(2, 0, QStringLiteral("ENDEREÇO"), LBLENDERECO, 3);
    linha(2, 4, QStringLiteral("NUMERO"), LBLNUMERO);
    linha(3, 0, QStringLiteral("COMPL."), LBLCOMPLEMENTO);
    linha(3, 2, QStringLiteral("BAIRRO"), LBLBAIRRO, 3);
    linha(4, 0, QStringLiteral("CIDADE"), LBLCIDADE);
    linha(4, 2, QStringLiteral("UF :"), LBLUFDESTINO);
    linha(4, 4, QStringLiteral("CEP :"), LBLCEP);
    linha(5, 0, QStringLiteral("DDD:"), LBLddd);
    linha(5, 2, QStringLiteral("TELEFONE:"), LBLTELEFONE);
    linha(5, 4, QStringLiteral("EMAIL"), LBLemail);
    // These two captions already exist as members, so they are placed directly; linha would create
    // second ones.
    g->addWidget(LBLMOSTRARG, 6, 0);
    g->addWidget(LBLIERG, 6, 1);
    g->addWidget(LBLMOSTRACPF, 6, 2);
    g->addWidget(LBLCNPJCPF, 6, 3);
    linha(7, 0, QStringLiteral("CONTATO PRINCIPAL:"), LBLCONTATO_PRINCIPAL, 3);
    // The value columns share the spare width, and the empty row 8 takes the spare height, which
    // keeps the rows together at the top.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 1);
    g->setRowStretch(8, 1);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(FRARAZAOSOCIAL);
}

void ExibicaoParte::mostrar(const ParteExibida &p)
{
    LBLTIPORAZAO->show();
    // A type the type table lacks names nothing: not the party shown before.
    LBLTIPORAZAO->setText(p.TIPO_RS.value_or(QString()));
    const bool filial = p.CADASTRO.value_or(QString()) == u"FILIAL";
    // A missing RAZAO_SOCIAL is tested first, which guards the dereference below and blanks the
    // name even for a branch that has a NOME_FILIAL. A missing CADASTRO counts as not being a
    // branch.
    LBLRAZAO_SOCIAL->setText(!p.RAZAO_SOCIAL ? QString()
                             : filial        ? p.NOME_FILIAL.value_or(QString())
                                             : *p.RAZAO_SOCIAL);
    LBLENDERECO->setText(p.ENDERECO);
    LBLNUMERO->setText(p.NUMERO);
    LBLCOMPLEMENTO->setText(p.COMPLEMENTO);
    LBLBAIRRO->setText(p.BAIRRO);
    LBLCIDADE->setText(p.CIDADE);
    LBLTELEFONE->setText(p.TELEFONE);
    LBLUFDESTINO->setText(p.UF);
    LBLemail->setText(p.EMAIL);
    LBLddd->setText(p.DDD);
    LBLCEP->setText(p.CEP);
    // Hiding leaves the old texts in the labels, so the F and J cases set both texts and also show
    // the labels again.
    if (!p.CLASSE) {
        LBLIERG->hide();
        LBLCNPJCPF->hide();
    } else if (*p.CLASSE == u"F") {
        LBLIERG->setText(p.RG);
        LBLCNPJCPF->setText(p.CPF);
        LBLIERG->show();
        LBLCNPJCPF->show();
    } else if (*p.CLASSE == u"J") {
        LBLIERG->setText(p.IE);
        LBLCNPJCPF->setText(p.CNPJ);
        LBLIERG->show();
        LBLCNPJCPF->show();
    } else {
        // A class that names no document kind: the documents of the party shown
        // before would otherwise stand under this one.
        LBLIERG->clear();
        LBLCNPJCPF->clear();
    }
    LBLCONTATO_PRINCIPAL->setText(p.CONTATO_PRINCIPAL);
}

void ExibicaoParte::limpar()
{
    // The captions LBLMOSTRARG and LBLMOSTRACPF are left out because mostrar never writes their
    // text back.
    for (QLabel *l : {LBLTIPORAZAO, LBLRAZAO_SOCIAL, LBLENDERECO, LBLNUMERO, LBLCOMPLEMENTO, LBLBAIRRO, LBLCIDADE,
                      LBLUFDESTINO, LBLCEP, LBLddd, LBLTELEFONE, LBLemail, LBLIERG, LBLCNPJCPF, LBLCONTATO_PRINCIPAL})
        l->clear();
}

} // namespace arv::compras::precos
