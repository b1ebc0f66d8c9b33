#include "purchasing/price_tables/filtros_contrato.h"

#include "core/db/configuracao.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/kit.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/tela.h"
#include "purchasing/price_tables/precos_contrato_dados.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace arv::compras::precos {

namespace kit = ui::kit;

namespace {

constexpr kit::Rotulo kLegendaClicavel{.mao = true};

} // namespace

FiltrosContrato::FiltrosContrato(QWidget *pai)
    : QWidget(pai),
      ui::BlocoDatas(this, {.tipos = ui::BlocoDatas::Tipos::DiaMesPeriodo}),
      LBLMCTRATO(kit::legenda(this, QStringLiteral("TIPO DE CONTRATO"), "LBLMCTRATO", kLegendaClicavel)),
      CMBTIPO_CONTRATO(kit::lista(this, "CMBTIPO_CONTRATO", {.largura = 24})),
      LBLMOCC(kit::legenda(this, QStringLiteral("MODELO DE CONTRATO"), "LBLMOCC")),
      CMBMODELO_CTRATO(kit::lista(this, "CMBMODELO_CTRATO", {.largura = 24})),
      Label1(kit::legenda(this, QStringLiteral("OPERAÇÃO FISCAL"), "Label1")),
      CMBTIPO_OPFISCAL(kit::lista(this, "CMBTIPO_OPFISCAL", {.largura = 24})),
      FRADUPLICATA(kit::quadro(this, "FRADUPLICATA")),
      LBLMnCTRATO(kit::legenda(FRADUPLICATA, QStringLiteral("NUMERO CONTRATO"), "LBLMnCTRATO")),
      TXTFATURA(kit::caixa(FRADUPLICATA, "TXTFATURA", {.maximo = 9}))
{
    setObjectName(QStringLiteral("FILTROS"));
    // The date column shows a text of its own beside its one entry; it is still
    // chosen from the list only.
    CMBFILTRO->setEditable(true);
    CMBFILTRO->lineEdit()->setReadOnly(true);
    CMBFILTRO->setInsertPolicy(QComboBox::NoInsert);
    // A contract number is a whole number.
    ui::filtros::somenteDigitos(TXTFATURA);
    auto *numero = new QHBoxLayout(FRADUPLICATA);
    numero->addWidget(LBLMnCTRATO);
    numero->addWidget(TXTFATURA, 1);

    montarBlocoDatas();
    auto *catalogo = new QVBoxLayout;
    for (auto [legenda, lista] : {std::pair{LBLMCTRATO, CMBTIPO_CONTRATO}, std::pair{LBLMOCC, CMBMODELO_CTRATO},
                                  std::pair{Label1, CMBTIPO_OPFISCAL}}) {
        catalogo->addWidget(legenda);
        catalogo->addWidget(lista);
    }
    catalogo->addStretch(1);

    auto *raiz = new QGridLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(FRADATAS, 0, 0);
    raiz->addWidget(FRADUPLICATA, 1, 0);
    raiz->addLayout(catalogo, 0, 1, 2, 1);
    raiz->setRowStretch(2, 1);
}

void FiltrosContrato::ligar(ui::Tela &tela, std::function<void()> atualizarPesquisa)
{
    auto atualizar = [&tela, atualizarPesquisa = std::move(atualizarPesquisa)] {
        tela.guardar(56, QStringLiteral("ATUALIZAR_PESQUISA "), atualizarPesquisa);
    };
    using V = Evento;
    auto t = [&tela](int procedimento) { return tela.etiqueta(procedimento); };
    // The single box has no check of its own when it is left. The dates narrow the
    // list, so a date typed or another column after a search takes the list off.
    ligarDatas({.etiquetas = {{V::CMBFILTRO_Click, t(46)},
                              {V::CMBDATA_Click, t(44)},
                              {V::LBLMFILTRAR_Click, t(18), QStringLiteral("LBLMFILTRAR_Click ")},
                              {V::LBLMSEL_Click, t(19)},
                              {V::LBLMDATA_Click, t(20)},
                              {V::LBLINICIO_Click, t(22), QStringLiteral("LBLINICIO_Click ")},
                              {V::LBLFIM_Click, t(21)},
                              {V::MSKDATAINICIO_KeyPress, t(51)},
                              {V::MSKDATAFIM_KeyPress, t(53)},
                              {V::MSKDATAINICIO_LostFocus, t(52)},
                              {V::MSKDATAFIM_LostFocus, t(54)},
                              {V::CMBDATA_KeyPress, t(45)},
                              {V::CMBFILTRO_KeyPress, t(47)}},
                .atualizar = atualizar,
                .guarda = guardaDe(tela),
                .teclasDoBloco = true,
                .digitarAtualiza = true});

    const QString tipos = QStringLiteral("adm_contrato_idtipo"), modelos = QStringLiteral("adm_contrato_modelo"),
                  operacoes = QStringLiteral("fiscalztr_idoper");
    // These filters narrow the contract list, so a change of one offers the search
    // again: the list on show was searched without it.
    tela.aoEscolher(CMBTIPO_CONTRATO, 43, QStringLiteral("CMBTIPO_CONTRATO_Click"), [this, tipos, atualizar] {
        if (escolher(CMBTIPO_CONTRATO, LBLIDtCTRATO, tipos, QStringLiteral("NOME_TIPOCTRATO"),
                     QStringLiteral("IDtCTRATO")))
            atualizar();
    });
    tela.aoEscolher(CMBMODELO_CTRATO, 57, QStringLiteral("CMBMODELO_CTRATO_Click"), [this, modelos, atualizar] {
        if (escolher(CMBMODELO_CTRATO, LBLIDmCTRATO, modelos, QStringLiteral("MODELO_CTRATO"),
                     QStringLiteral("mCTRATO")))
            atualizar();
    });
    tela.aoEscolher(CMBTIPO_OPFISCAL, 58, QStringLiteral("CMBTIPO_OPFISCAL_Click "), [this, operacoes, atualizar] {
        if (escolher(CMBTIPO_OPFISCAL, LBLIDtOpFiscal, operacoes, QStringLiteral("TIPO_OPFISCAL"),
                     QStringLiteral("IDtOpFiscal")))
            atualizar();
    });
    // The type's caption gives its choice up; the model and the fiscal operation
    // have no such reset.
    tela.aoRotulo(LBLMCTRATO, 17, QStringLiteral("LBLMCTRATO_Click "), [this, atualizar] {
        esquecer(CMBTIPO_CONTRATO, LBLIDtCTRATO);
        atualizar();
    });
    QObject::connect(TXTFATURA, &QLineEdit::textEdited, this, [atualizar] { atualizar(); });
}

bool FiltrosContrato::escolher(QComboBox *lista, QString &codigo, const QString &tabela, const QString &colunaNome,
                               const QString &colunaCodigo)
{
    const QString nome = lista->currentText();
    if (nome.isEmpty())
        return false;
    codigo = QString::number(db::OBTER_CODIGO(nome, tabela, colunaNome, colunaCodigo));
    return true;
}

void FiltrosContrato::esquecer(QComboBox *lista, QString &codigo)
{
    lista->setCurrentIndex(-1);
    codigo.clear();
}

void FiltrosContrato::carregar()
{
    ui::PREENCHER_COMBO(CMBTIPO_CONTRATO, QStringLiteral("adm_contrato_idtipo"), QStringLiteral("NOME_TIPOCTRATO"));
    ui::PREENCHER_COMBO(CMBMODELO_CTRATO, QStringLiteral("adm_contrato_modelo"), QStringLiteral("MODELO_CTRATO"));
    ui::PREENCHER_COMBO(CMBTIPO_OPFISCAL, QStringLiteral("fiscalztr_idoper"), QStringLiteral("TIPO_OPFISCAL"));
    // The codes go with the names they stood for.
    LBLIDtCTRATO.clear();
    LBLIDmCTRATO.clear();
    LBLIDtOpFiscal.clear();
    // The end date is shown to start with but is not in the list: once the emission
    // date is chosen the list offers nothing else.
    CMBFILTRO->clear();
    CMBFILTRO->addItem(kDataEmissao.toString());
    CMBFILTRO->setCurrentIndex(-1);
    CMBFILTRO->setEditText(kDataVencimento.toString());
    CMBFILTRO_Click();
}

void FiltrosContrato::limpar()
{
    for (QComboBox *c : {CMBTIPO_CONTRATO, CMBMODELO_CTRATO, CMBTIPO_OPFISCAL})
        c->setCurrentIndex(-1);
    LBLIDtCTRATO.clear();
    LBLIDmCTRATO.clear();
    LBLIDtOpFiscal.clear();
    TXTFATURA->clear();
    CMBDATA->setCurrentIndex(-1);
    esconderCaixasData();
}

void FiltrosContrato::preencher(FiltroContratos &f) const
{
    f.IDtCTRATO = LBLIDtCTRATO;
    f.IDmCTRATO = LBLIDmCTRATO;
    f.IDtOpFiscal = LBLIDtOpFiscal;
    f.datas = entradasDatas();
    f.NR_CTRATO = TXTFATURA->text();
}

} // namespace arv::compras::precos
