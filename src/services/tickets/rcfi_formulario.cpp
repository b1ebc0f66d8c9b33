/*
 * Prints the blank RCFI form twice on one portrait page through the writer it is given. Each copy
 * is cabecalho, corpo and a run of blank lines. The font lives in the writer from one call to the
 * next, so the order of font changes and prints decides how everything after them looks.
 */
#include "services/tickets/rcfi_formulario.h"

#include "core/print/escritor_pagina.h"
#include "core/print/moldura.h"

#include <QString>

namespace arv::servicos {

namespace {

using impressao::Linha;

const QString kTracos = QString(129, u'-');
const QString kTitulo = QStringLiteral("   RCFI - Relatorio de Comunicação Falha Interna - ARVENTIS  ");
const QString kUsuario =
    QStringLiteral("Usuario >>.:----------------------------------------------------------------");
const QString kDataHora = QStringLiteral("Data Hora :--------/--------/--------------  HORA :------/-------");
const QString kPedido = QStringLiteral("RCFI Solicitação .: ( )CORRIGIR       ( )IMPLANTAR    ( ) ORIENTAR");

void linhasEmBranco(impressao::EscritorPagina &e, int n)
{
    for (int i = 0; i < n; ++i)
        e.terminarLinha();
}

// The user, date and request lines, and the dotted rule over the space to write in.
void corpo(impressao::EscritorPagina &e)
{
    e.imprimir(kUsuario, Linha::Terminada);
    e.terminarLinha();
    e.imprimir(kDataHora, Linha::Terminada);
    e.terminarLinha();
    e.imprimirNaColuna(0, kPedido);
    // The size stays at 14 on return, so the dotted rule and the caller's blank lines use it, not
    // the 10 set before the call.
    e.definirFonte(QStringLiteral("Arial"), 14, e.negrito());
    e.terminarLinha();
    e.terminarLinha();
    impressao::IMPRIMIR_LINHA(e, QStringLiteral("."));
}

void cabecalho(impressao::EscritorPagina &e)
{
    e.imprimir(kTracos, Linha::Terminada);
    e.imprimir(kTitulo, Linha::Terminada);
    e.imprimir(kTracos, Linha::Terminada);
}

} // namespace

void RELATORIO_REL_RMX_ENVIO_SERV(impressao::EscritorPagina &e)
{
    e.definirOrientacao(impressao::Orientacao::Retrato);
    e.definirFonte(QStringLiteral("Arial"), 10);
    // Bold from here to the end of the page.
    e.definirFonte(QStringLiteral("Arial"), 14, true);

    cabecalho(e);
    e.definirTamanhoFonte(10);
    e.terminarLinha();
    corpo(e);
    // These lines set where the second copy starts; changing their number or font size moves it
    // down or up the page.
    linhasEmBranco(e, 18);
    // The rule between the two copies, left open.
    impressao::IMPRIMIR_LINHA(e, QStringLiteral("-"));

    e.definirFonte(e.nomeFonte(), 14, true);
    cabecalho(e);
    e.terminarLinha();
    e.definirTamanhoFonte(10);
    corpo(e);
    linhasEmBranco(e, 13);
    e.encerrarDocumento();
}

} // namespace arv::servicos
